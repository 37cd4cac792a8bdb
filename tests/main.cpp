#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
// With this C library the leak checker's record of dynamically allocated thread-local storage can hold stale
// entries, and its tracer then crashes on them at a test program's exit, after the tests have passed. The
// checker goes on scanning every other root without that record.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
#endif

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
