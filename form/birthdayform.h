#pragma once

#include "formdescription.h"

// The description of the one window of the program: its own values and its
// 27 controls, from which the forms layer builds it.
[[nodiscard]] const forms::FormDescription &birthdayFormDescription();
