// SPDX-License-Identifier: GPL-3.0-or-later
// The status line's sentence for each fact of where the connection stands,
// in English and Russian: the texts that were always there stay word for
// word, and a failure is the old error text followed by why.
#include "ui/connectionstatustext.h"
#include "util/catalogue.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

using State = ConnectionStatus::State;
using Failure = ConnectionStatus::Failure;

ConnectionStatus opponent(ConnectionStatus::OneConnection one)
{
    ConnectionStatus status = ConnectionStatus::of(State::Opponent);
    status.name = QStringLiteral("Ann");
    status.areaSize = 12;
    status.oneConnection = one;
    return status;
}

TEST(ConnectionStatusText, EveryFactInEnglishAndRussian)
{
    using One = ConnectionStatus::OneConnection;
    const QString peer = QStringLiteral("203.0.113.7");
    struct Case
    {
        ConnectionStatus status;
        const char *english;
        const char *russian;
    };
    const Case cases[] = {
        {ConnectionStatus::of(State::Idle), "no connection", "нет подключения"},
        {ConnectionStatus::of(State::Listening), "server init: Ok", "инициализация сервера: Ок"},
        {ConnectionStatus::of(State::ListenFailed), "server error!", "ошибка сервера!"},
        {ConnectionStatus::of(State::BadPort), "The port must be from 1 to 65535",
         "Порт должен быть от 1 до 65535"},
        {ConnectionStatus::of(State::NotAnAddress, QStringLiteral("1.2.3")),
         "Not an address: 1.2.3", "Это не адрес: 1.2.3"},
        {ConnectionStatus::of(State::Connecting, peer, 8170), "connecting to 203.0.113.7:8170...",
         "подключение к 203.0.113.7:8170..."},
        {ConnectionStatus::of(State::Connecting, QStringLiteral("2001:db8::5"), 8170),
         "connecting to [2001:db8::5]:8170...", "подключение к [2001:db8::5]:8170..."},
        {ConnectionStatus::of(State::Connected, QStringLiteral("bob.example")),
         "connection established: bob.example", "успешное подключение: bob.example"},
        {opponent(One::No), "Your opponent: Ann (area size: 12)", "Ваш супостат: Ann (поле: 12)"},
        {opponent(One::Ours), "Your opponent: Ann (area size: 12) - one connection, ours",
         "Ваш супостат: Ann (поле: 12) - одно соединение, наше"},
        {opponent(One::Theirs), "Your opponent: Ann (area size: 12) - one connection, theirs",
         "Ваш супостат: Ann (поле: 12) - одно соединение, их"},
        {ConnectionStatus::failed(Failure::Refused, peer, 8170),
         "connection error! 203.0.113.7:8170 refused",
         "ошибка подключения! 203.0.113.7:8170 отказал"},
        {ConnectionStatus::failed(Failure::NoAnswer, peer, 8170),
         "connection error! no answer from 203.0.113.7:8170",
         "ошибка подключения! нет ответа от 203.0.113.7:8170"},
        {ConnectionStatus::failed(Failure::HostNotFound, QStringLiteral("nowhere.invalid"), 8170),
         "connection error! no such host: nowhere.invalid",
         "ошибка подключения! нет такого узла: nowhere.invalid"},
        {ConnectionStatus::failed(Failure::NoRoute, peer, 8170),
         "connection error! no route to 203.0.113.7:8170",
         "ошибка подключения! нет пути к 203.0.113.7:8170"},
        {ConnectionStatus::failed(Failure::OnlyFromTheirSide, peer, 8170),
         "connection error! 203.0.113.7:8170 must connect to you",
         "ошибка подключения! 203.0.113.7:8170 должен подключиться к вам"},
        // An accepted connection's error, or one that broke: no more to say.
        {ConnectionStatus::failed(Failure::Other), "connection error!", "ошибка подключения!"},
        {ConnectionStatus::failed(Failure::Other, peer, 8170), "connection error!",
         "ошибка подключения!"},
    };
    const Catalogue &english = Catalogue::of(QStringLiteral("en"));
    const Catalogue &russian = Catalogue::of(QStringLiteral("ru"));
    ASSERT_TRUE(russian.isLoaded());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.english);
        EXPECT_EQ(connectionStatusText(c.status, english).toStdString(), c.english);
        EXPECT_EQ(connectionStatusText(c.status, russian).toStdString(), c.russian);
    }
}

// Every other shipped language has its own words for each new sentence.
TEST(ConnectionStatusText, EveryLanguageTranslatesTheReasons)
{
    const ConnectionStatus status =
        ConnectionStatus::failed(Failure::NoAnswer, QStringLiteral("203.0.113.7"), 8170);
    const QString english = connectionStatusText(status, Catalogue::of(QStringLiteral("en")));
    for (const char *code : {"de", "fr", "es", "uk"}) {
        SCOPED_TRACE(code);
        const Catalogue &texts = Catalogue::of(QString::fromLatin1(code));
        ASSERT_TRUE(texts.isLoaded());
        const QString shown = connectionStatusText(status, texts);
        EXPECT_NE(shown, english);
        EXPECT_TRUE(shown.contains(QStringLiteral("203.0.113.7:8170")));
    }
}

} // namespace
} // namespace tw
