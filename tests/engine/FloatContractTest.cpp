#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// The multiply rounds on its own before the add. Built for an FMA-capable x86 here, so that a
// build that lets the compiler fuse does fuse, on a desktop as on an arm phone.
#if defined(__x86_64__) || defined(__i386__)
#define HF_FUSING_TARGET __attribute__((target("fma")))
#else
#define HF_FUSING_TARGET
#endif

HF_FUSING_TARGET __attribute__((noinline)) float multiplyAdd(float a, float b, float c) {
    return a * b + c;
}

bool cpuCanFuse() {
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("fma");
#elif defined(__aarch64__)
    return true;
#else
    return false;  // 32-bit arm's VFPv3 has no fused multiply-add to be tempted by
#endif
}

TEST(FloatContract, AMultiplyAndAnAddRoundApart) {
    if (!cpuCanFuse()) GTEST_SKIP() << "this CPU cannot fuse, so no build of it ever does";
    // (1 + 2^-12)^2 = 1 + 2^-11 + 2^-24: rounded, the 2^-24 goes (a tie, to even); fused, it
    // is all that is left after taking 1 + 2^-11 away.
    volatile float a = 1 + 0x1p-12f, c = -(1 + 0x1p-11f);
    EXPECT_EQ(multiplyAdd(a, a, c), 0.0f) << "fused: the build lost -ffp-contract=off";
}

// Every file the build compiles (the layers, the tests, a Box2D built from source) goes without
// fusing and without the flags that would reorder arithmetic, as the build's own record of its
// compile commands says.
TEST(FloatContract, EveryFileIsCompiledWithoutFusing) {
    std::ifstream file(HF_COMPILE_COMMANDS);
    ASSERT_TRUE(file) << HF_COMPILE_COMMANDS;
    nlohmann::json commands = nlohmann::json::parse(file, nullptr, false);
    ASSERT_TRUE(commands.is_array());
    const std::string sources = HF_SOURCE_DIR "/src/";
    std::map<std::string, int> filesPerLayer;
    for (const auto& entry : commands) {
        const std::string source = entry.value("file", "");
        const std::string command = entry.value("command", "") + " ";
        SCOPED_TRACE(source);
        EXPECT_NE(command.find(" -ffp-contract=off "), std::string::npos);
        for (const char* banned : {" -mfma ", " -march=native ", " -ffast-math ", " -Ofast ",
                                   " -funsafe-math-optimizations ", " -ffp-contract=fast "})
            EXPECT_EQ(command.find(banned), std::string::npos) << banned;
        if (source.starts_with(sources))
            ++filesPerLayer[source.substr(sources.size(),
                                          source.find('/', sources.size()) - sources.size())];
    }
    for (const char* layer : {"engine", "platform", "game", "content", "app"})
        EXPECT_GT(filesPerLayer[layer], 0) << "no compile command for src/" << layer;
}

}  // namespace
