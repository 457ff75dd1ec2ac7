#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/Component.hpp"

namespace eng {
class GameObject;
class World;
}  // namespace eng

namespace plat::purchases {

// Names of the dialog's objects, for automation scripts and tests.
namespace dialog {
inline constexpr const char* kRoot = "StoreDialog";
inline constexpr const char* kTitle = "StoreDialogTitle";
inline constexpr const char* kPrice = "StoreDialogPrice";
inline constexpr const char* kConfirm = "StoreConfirmButton";
inline constexpr const char* kCancel = "StoreCancelButton";
inline constexpr int kSortingOrder = 31000;  // above the game and its ads
}  // namespace dialog

// The dialog's own words by key ("store.header", "store.confirm", "store.cancel" and
// "store.product.<id>" for a product's title), in the player's language; empty for a key it does
// not know, and then the dialog says it in English (or the catalogue's title).
using StoreTextSource = std::function<std::string(std::string_view key)>;

struct DialogDef {
    std::string productId;
    std::string title;  // the catalogue's
    std::string price;
    StoreTextSource text;
    // Once: true when the player confirmed the payment, false when cancelled (also when the
    // dialog is torn down without an answer).
    std::function<void(bool confirmed)> answered;
};

// The store's payment sheet, drawn above everything in the game's window.
class StoreDialog : public eng::Component {
  public:
    explicit StoreDialog(DialogDef def) : def_(std::move(def)) {}
    void answer(bool confirmed);
    void onDestroyed() override;

  private:
    DialogDef def_;
    bool answered_ = false;
};

eng::GameObject& openStoreDialog(eng::World& world, DialogDef def);

}  // namespace plat::purchases
