#include <QCoreApplication>

#include <gtest/gtest.h>

// The sockets of these tests need an event loop, which a Qt application gives.
int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
