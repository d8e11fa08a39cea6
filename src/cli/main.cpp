// Stub: replaced by the real front end.
int main() { return 0; }
