#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.hpp"
#include "engine/render/Texture.hpp"

namespace eng {
class World;
}
namespace hf {
class SmoothCamera;
}

namespace content {

// Names of the hit-effect templates. The main camera's SmoothCamera carries them, and every limb's
// DamagedImg instantiates them by name at the contact point.
namespace effects {
inline constexpr std::string_view kBlood = "BloodSplash";
inline constexpr std::string_view kHeadKick = "HitHeadKick";
inline constexpr std::string_view kHandKick = "HitHandKick";
inline constexpr std::string_view kBodyKick = "HitBodyKick";
inline constexpr std::string_view kLegKick = "HitLegKick";
inline constexpr std::string_view kHeadPunch = "HitHeadPunch";
inline constexpr std::string_view kHandPunch = "HitHandPunch";
inline constexpr std::string_view kLegPunch = "HitLegPunch";
inline constexpr std::string_view kKickSound = "KickSound";  // the object that plays hit sounds

// Drawn over the fighters (their limbs sort below 30) and over the blood.
inline constexpr int kBloodOrder = 40;
inline constexpr int kHitPictureOrder = 50;
}  // namespace effects

// Registers the blood splash, the seven hit pictures and the hit-sound player as templates.
void registerEffectTemplates(eng::World& world);

// Writes the template names above into a camera's SmoothCamera, as a fight scene's camera needs.
void setEffectTemplateNames(hf::SmoothCamera& camera);

// The art and sounds behind the templates, painted or synthesised once and shared.
enum class HitWord { Pow, Wham, Bam, Krak, Bonk, Biff, Thud };
eng::TexturePtr hitPicture(HitWord word);
eng::TexturePtr bloodSplat();
eng::TexturePtr bloodDroplet();
// The blood turned ahead to one of kBloodTurns angles (turn k is k / kBloodTurns of a full turn),
// so that a splash is drawn with plain copies: the software renderer turns a sprite at the cost
// of a fresh copy every frame. They are turned from copies kSplatTurnedFrom and kDropTurnedFrom
// pixels wide, about the size a fight shows them at; a turned picture is wider than that by its
// added corners.
inline constexpr int kBloodTurns = 32;
inline constexpr int kSplatTurnedFrom = 64;
inline constexpr int kDropTurnedFrom = 16;
eng::TexturePtr bloodSplat(int turn);
eng::TexturePtr bloodDroplet(int turn);
// The turn nearest `degrees`.
int bloodTurnOf(float degrees);
// Two thumps, a sharp punch and a heavy body blow; kick picks one of them at random.
const std::vector<std::shared_ptr<const eng::AudioClip>>& kickClips();

// The interface's sounds, in tune with the music: a button's click, a gift box springing open,
// coins poured in, a star of a result filling (index 0 to 2, each a step higher).
std::shared_ptr<const eng::AudioClip> buttonClickClip();
std::shared_ptr<const eng::AudioClip> boxOpenClip();
std::shared_ptr<const eng::AudioClip> coinsClip();
std::shared_ptr<const eng::AudioClip> starClip(int index);
std::shared_ptr<const eng::AudioClip> noMoneyClip();  // the wallet cannot pay

}  // namespace content
