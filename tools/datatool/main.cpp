// Placeholder until the data tool lands.
int main() { return 1; }
