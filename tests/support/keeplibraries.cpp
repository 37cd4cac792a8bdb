/// Keeps every library loaded until the process ends. The graphics driver holds a few blocks in its globals;
/// once it is unloaded with the last window, the leak checker would report them, from code that it can no
/// longer name.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
