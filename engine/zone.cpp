extern "C" int Zone() { return 0; }
