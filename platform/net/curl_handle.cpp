/*
 * Sets up a libcurl handle, runs transfers on it and words their failures. The constructor starts
 * the library and registers onProgress(); perform() resets the silence clock, which onProgress()
 * checks against the time-out while the transfer runs. A stalled transfer thus ends as
 * CURLE_OPERATION_TIMEDOUT, for which failureReason() has a text.
 */
#include "platform/net/curl_handle.h"

namespace kzo {

void startCurl()
{
    // Initialized once, even when several threads arrive together. The result is kept, so after a
    // failed start each later call throws too.
    static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK)
        throw Error("Kan de netwerkbibliotheek niet starten.");
}

CurlHandle::CurlHandle(std::chrono::milliseconds timeout) : timeout_(timeout)
{
    // The library must be started before curl_easy_init. Should that give null, the first set()
    // gets an error code and throws.
    startCurl();
    curl_.reset(curl_easy_init());
    set(CURLOPT_PROXY, "");
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &onProgress);
    set(CURLOPT_XFERINFODATA, this);
    set(CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    // The system's folder of roots stays trusted beside this file.
    if (const QByteArray roots = qgetenv("SSL_CERT_FILE"); !roots.isEmpty())
        set(CURLOPT_CAINFO, roots.constData());
}

CURLcode CurlHandle::perform()
{
    lastProgress_ = std::chrono::steady_clock::now();
    transferred_ = 0;
    const CURLcode code = curl_easy_perform(get());
    // onProgress() can only stop a transfer as an aborted callback, so that code becomes a
    // time-out here.
    return code == CURLE_ABORTED_BY_CALLBACK ? CURLE_OPERATION_TIMEDOUT : code;
}

int CurlHandle::status() const
{
    long status = 0;
    curl_easy_getinfo(get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

int CurlHandle::onProgress(void* self, curl_off_t, curl_off_t received, curl_off_t, curl_off_t sent)
{
    auto& handle = *static_cast<CurlHandle*>(self);
    const auto now = std::chrono::steady_clock::now();
    // A change in the byte total restarts the clock: with a time-out of 60 s, a byte after 59 s
    // buys another 60 s. A true result, converted to 1, makes libcurl abort.
    if (received + sent != handle.transferred_) {
        handle.transferred_ = received + sent;
        handle.lastProgress_ = now;
    }
    return now - handle.lastProgress_ > handle.timeout_;
}

QString failureReason(CURLcode code)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return "de naam van de server is onbekend";
    case CURLE_COULDNT_CONNECT:
        return "er is geen verbinding te maken";
    case CURLE_OPERATION_TIMEDOUT:
        return "de server antwoordt niet op tijd";
    case CURLE_PEER_FAILED_VERIFICATION:
        return "het certificaat wordt niet vertrouwd of hoort bij een andere server";
    case CURLE_SSL_CONNECT_ERROR:
        return "er is geen beveiligde verbinding te maken";
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return "de verbinding is verbroken";
    case CURLE_PARTIAL_FILE:
        return "het antwoord is onvolledig";
    case CURLE_FILESIZE_EXCEEDED:
        return "het antwoord is te groot";
    case CURLE_LOGIN_DENIED:
        return "de gebruikersnaam of het wachtwoord is geweigerd";
    case CURLE_URL_MALFORMAT:
        return "het adres is ongeldig";
    default:
        return curl_easy_strerror(code);
    }
}

} // namespace kzo
