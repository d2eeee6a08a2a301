#pragma once

#include "engine/fwd.h"

namespace dunelark {

class CustomerObject;
class StatusObject;

// The bubble over a customer's head, hidden. Its tap area is named after the customer's slot: "order/0" to "order/3".
StatusObject& BuildOrderBubble(CustomerObject& customer, int restaurant);

}  // namespace dunelark
