// One libcurl transfer handle, set up the way every protocol here wants it. Private to this folder.
#pragma once

#include "platform/error.h"

#include <curl/curl.h>

#include <chrono>
#include <memory>

namespace kzo {

void startCurl();

class CurlHandle {
public:
    // The time-out is how long the peer may stay silent.
    explicit CurlHandle(std::chrono::milliseconds timeout);
    CurlHandle(const CurlHandle&) = delete;
    CurlHandle& operator=(const CurlHandle&) = delete;

    CURL* get() const { return curl_.get(); }

    template <typename Value>
    void set(CURLoption option, Value value)
    {
        if (const CURLcode code = curl_easy_setopt(get(), option, value); code != CURLE_OK)
            throw Error(QString("Kan de verbinding niet instellen: ") + curl_easy_strerror(code));
    }

    CURLcode perform();
    // The status of the last HTTP answer or FTP reply; 0 when there was none.
    int status() const;

private:
    static int onProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent);

    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl_{nullptr, curl_easy_cleanup};
    std::chrono::milliseconds timeout_;
    std::chrono::steady_clock::time_point lastProgress_;
    curl_off_t transferred_ = 0;
};

// Why a transfer failed, in the user's words. It never quotes the address.
QString failureReason(CURLcode code);

} // namespace kzo
