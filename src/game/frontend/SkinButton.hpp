#pragma once
#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
}

namespace hf {

// A skin sold and worn through one control: its caption shows the price until the skin is owned,
// then offers to wear it. Short of coins it stays silent.
class SkinButton : public eng::Component {
  public:
    static constexpr const char* kPutOnRu = "\tНадеть";
    static constexpr const char* kPutOn = "\tPut on";

    int mySkinNumber = 0;
    int myCost = 0;
    eng::ObjectRef LuckSkin;
    eng::ObjectRef Ok;  // tick while this skin is worn
    eng::Ref<eng::Text> text;
    bool isPutOn = false;

    static void registerHandlers();

    void onStarted() override { refresh(); }
    void onFrame() override;
    void BuySkin();

  private:
    bool owned() const;
    void refresh();
    void showWearCaption();
};

}  // namespace hf
