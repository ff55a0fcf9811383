#pragma once

#include <string>

#include "kiv/ui/NodeFactoryUtils.h"

namespace dugout {

// Evaluates a control element: the result is the element whose children stand in its place, or null for none.
using ControlFactory = const Element* (*)(const NodeFactoryUtils& control);

// Null when elements of that name are not control elements.
ControlFactory findControlFactory(const std::string& tag);

}  // namespace dugout
