#pragma once

#include <vector>

#include "engine/fwd.h"

namespace dunelark {

// The win popup's stars, lit one after another.
class ControlStar : public engine::Component {
public:
    int numberStar = 0;
    std::vector<Ref<Object>> starIcon;

    void ActiveStar() {
        if (lit_ < numberStar) starIcon.at(static_cast<std::size_t>(lit_++))->SetActive(true);
    }

protected:
    void Start() override {
        InvokeRepeating("ActiveStar", 0.25f, 0.55f, [this] { ActiveStar(); });
    }

private:
    int lit_ = 0;
};

}  // namespace dunelark
