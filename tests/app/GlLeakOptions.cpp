// Mesa's software drivers keep a few allocations alive past exit, inside modules that are
// already unloaded when the leak checker runs, so they cannot be suppressed by name. The
// sanitizers still catch every memory error and undefined behaviour here; the app tests
// without GL keep leak checking on.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }
