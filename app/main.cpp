#include <cstdio>

// The windows are built on this core in the next stage; until then the program only says so.
int main() {
    std::puts(
        "Teclario: the typing core, profile store and course content are built; "
        "the windows come in the next stage.");
    return 0;
}
