// A library that loads but lacks the traceability routine.
extern "C" __attribute__((visibility("default"))) int outraRotina()
{
    return 0;
}
