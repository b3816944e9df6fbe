// The link check's program: it only has to link (cmake/KvLibrary.cmake).
int main() { return 0; }
