#pragma once

#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <vector>

// A test program that holds several QtTest classes, each of which CTest runs as an entry of its own
// (the CLASSES of fyrel_qtest in tests/CMakeLists.txt), so that one crash hides no other class and
// `ctest -R` picks one.
namespace fyrel::test {

struct TestClass {
    const char* name;
    int (*run)(int argc, char** argv);
};

// `program <Class> [QtTest options]` runs that class alone; `program` runs every class;
// `program --classes <Class>...` fails unless the classes named are exactly this program's, so that
// a class that CTest does not know about cannot slip by.
inline int RunTestClasses(int argc, char** argv, std::initializer_list<TestClass> classes)
{
    if (argc < 2 || argv[1][0] == '-') {
        if (argc >= 2 && std::strcmp(argv[1], "--classes") == 0) {
            bool same = static_cast<std::size_t>(argc - 2) == classes.size();
            for (const TestClass& c : classes) {
                bool named = false;
                for (int i = 2; i < argc; ++i)
                    named = named || std::strcmp(argv[i], c.name) == 0;
                if (!named) {
                    std::fprintf(stderr, "test class %s is not registered with CTest\n", c.name);
                    same = false;
                }
            }
            return same ? 0 : 1;
        }
        int failed = 0;
        for (const TestClass& c : classes)
            failed += c.run(argc, argv);
        return failed;
    }
    // The class name is ours, not QtTest's: the class sees the program name and the options after it.
    std::vector<char*> rest{argv[0]};
    rest.insert(rest.end(), argv + 2, argv + argc);
    for (const TestClass& c : classes) {
        if (std::strcmp(argv[1], c.name) == 0)
            return c.run(static_cast<int>(rest.size()), rest.data());
    }
    std::fprintf(stderr, "no test class %s\n", argv[1]);
    return 1;
}

} // namespace fyrel::test
