// A module whose entry needs a function no library defines, as one built against another
// library's version: the program must refuse it when it loads it, not die when it calls it.
extern "C" void chord_function_no_library_defines();

extern "C" __attribute__((visibility("default"))) const void* chord_step_writer()
{
    chord_function_no_library_defines();
    return nullptr;
}

extern "C" __attribute__((visibility("default"))) const void* chord_window_module()
{
    chord_function_no_library_defines();
    return nullptr;
}
