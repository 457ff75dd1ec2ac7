#pragma once
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Text;
}

namespace hf {

// A line over every scene while the progress cannot be saved: the disk is full, the data folder
// is gone, or the file takes no writes. It also says for a few seconds that a deleted data folder
// was made again with all the progress in it. The store is asked every frame, a look in memory.
// Runs on unscaled time, since a paused fight can be short of disk as well.
class SaveWarning : public eng::Component {
  public:
    static constexpr double kRestoredSeconds = 6;

    eng::ObjectRef Banner;        // shown while there is something to say
    eng::Ref<eng::Text> Message;  // what
    void onFrame() override;

    // The translation id for what the store says now; empty when there is nothing to tell.
    std::string_view messageId() const;

  private:
    int freshStartsSeen_ = 0;
    double restoredUntil_ = -1;
    std::string shownId_;
    int shownLanguage_ = -1;
};

}  // namespace hf
