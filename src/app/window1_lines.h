#pragma once

// The lines the two unseen list boxes start with, as their initial value.
extern const char* const kFortuneRows;
extern const char* const kAdviceRows;
