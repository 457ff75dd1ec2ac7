#pragma once
#include <memory>
#include <string>

#include "engine/Component.hpp"
#include "engine/Handle.hpp"

namespace eng {
class Image;
}
namespace plat::http {
class Fetch;
}

namespace hf {

// The promotion button: its picture (`url1`, "/512.png") and the address it opens (`url2`,
// "/123.txt") come from the promotion host, fetched off the main thread when the scene starts
// and taken in here, on it, once they have arrived. Whatever a server sends is checked first:
// the button shows only when a PNG or JPEG picture within the limits and an http or https
// address have both arrived, and GoTO opens nothing before that. Each refusal is logged.
class ReturtIMG : public eng::Component {
  public:
    static constexpr const char* kPicturePath = "/512.png";
    static constexpr const char* kLinkPath = "/123.txt";

    ReturtIMG();

    std::string url1;  // the picture
    std::string url2;  // the link text
    std::string Linq;  // the checked link; empty until one arrived
    eng::Ref<eng::Image> texture;
    eng::ObjectRef BTN;

    static void registerHandlers();

    void onStarted() override;
    void onFrame() override;
    void onDestroyed() override;

    void GoTO();

    bool fetching() const { return picture_ || link_; }
    // A sound picture and a sound link have both arrived: the button shows and opens.
    bool ready() const { return pictureReady_ && !Linq.empty(); }
    // Nothing more will come and the button will not show: offline, or a fetch failed or was
    // refused.
    bool gaveUp() const { return started_ && !fetching() && !ready(); }

  private:
    void takeLink();
    void takePicture();
    void showWhenReady();
    std::shared_ptr<plat::http::Fetch> picture_, link_;
    bool pictureReady_ = false;
    bool started_ = false;
};

}  // namespace hf
