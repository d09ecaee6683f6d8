#include <cstdio>
int main() { std::puts("Jestorama: the main window arrives in a later build."); return 0; }
