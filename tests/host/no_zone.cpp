// A library that loads but holds no entry Zone, for the host's tests.
extern "C" __attribute__((visibility("default"))) int NotTheEngine()
{
    return 0;
}
