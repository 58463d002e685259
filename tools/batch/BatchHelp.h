#pragma once
// keltra-batch's usage lines and its help, printed by --help and made into its manual page.

extern const char* const Usage;
extern const char* const Help;
