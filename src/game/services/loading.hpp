#pragma once
#include "engine/Component.hpp"

namespace hf {

// The privacy entry's loader: the consent screen "GDPR" until it has been answered
// ("result_gdpr" non-zero), the promotion page "TaveloDemo" after that.
class loading : public eng::Component {
  public:
    void onStarted() override;
};

}  // namespace hf
