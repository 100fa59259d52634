// The program of a library's link check: linking the whole library with only
// what it names fails when the library uses anything it does not name.
int main() { return 0; }
