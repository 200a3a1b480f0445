#pragma once

#include "HttpRequest.h"

// Incremental HTTP/1.1 request parser with size limits checked before a body is read.
class HttpParser {
public:
    enum class Result { NeedMore, Complete, Failed };

    static constexpr qsizetype maxHeaderBytes = 32 * 1024;
    static constexpr qsizetype maxBodyBytes = 20 * 1024 * 1024;

    // Consumes bytes of one request from the front of buffer.
    [[nodiscard]] Result feed(QByteArray& buffer);
    [[nodiscard]] HttpRequest takeRequest();
    // The status to answer with after Failed (400, 413, 431, 501).
    [[nodiscard]] int failureStatus() const { return m_failureStatus; }
    // The head of the current request has been read; its body may still be coming.
    [[nodiscard]] bool headRead() const { return m_headDone; }
    // The client asked for "100 Continue" and the body may come.
    [[nodiscard]] bool wantsContinue() const { return m_wantsContinue; }
    void clearContinue() { m_wantsContinue = false; }

private:
    Result fail(int status);
    bool parseHead(const QByteArray& head);

    HttpRequest m_request;
    bool m_headDone = false;
    qsizetype m_bodyLength = 0;
    int m_failureStatus = 400;
    bool m_wantsContinue = false;
};
