#pragma once

#include <string>
#include <string_view>

#include "engine/fwd.h"

namespace dunelark {

class CustomerObject;

// Gives a customer's clips their voices: a happy, sad or angry clip says so once, as it begins. Beside the
// CustomerObject, it also fades the figure out where the way out ends inside the picture on a wide screen.
class Acting : public engine::Component {
protected:
    void Awake() override;
    void Update() override;

private:
    void Begin(std::string_view clip);
    static void Say(CustomerObject& customer, int saying);

    std::string last_;
};

}  // namespace dunelark
