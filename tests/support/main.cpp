// Runs the tests without a display, in Dutch unless KZO_TEST_LOCALE names another locale.
#include <QApplication>
#include <QLocale>

#include <gmock/gmock.h>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QLocale::setDefault(QLocale(qEnvironmentVariable("KZO_TEST_LOCALE", "nl_NL")));
    return RUN_ALL_TESTS();
}
