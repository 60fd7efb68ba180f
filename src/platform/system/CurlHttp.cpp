#include "platform/system/CurlHttp.h"

#include <arpa/inet.h>
#include <curl/curl.h>

namespace VEY::Platform {
namespace {

constexpr std::size_t kLargestReply = 16 << 20;
constexpr int kLongestNapMilliseconds = 50;

template <class T, auto Free>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK) return {};
    return Owned<char, curl_free>(text).get();
}

bool IsLoopback(const std::string& host) {
    in_addr address;
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "[::1]";
}

std::string Wording(CURLcode code) {
    switch (code) {
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY: return std::string(kCannotResolveHost);
        case CURLE_COULDNT_CONNECT: return std::string(kCannotConnect);
        case CURLE_OPERATION_TIMEDOUT: return std::string(kRequestTimeout);
        case CURLE_GOT_NOTHING:
        case CURLE_PARTIAL_FILE:
        case CURLE_SEND_ERROR:
        case CURLE_RECV_ERROR: return std::string(kConnectionLost);
        case CURLE_WRITE_ERROR: return "The reply is too large";
        case CURLE_URL_MALFORMAT: return "Malformed address";
        case CURLE_UNSUPPORTED_PROTOCOL: return "Only https is allowed, and http to this machine";
        default: return curl_easy_strerror(code);
    }
}

}  // namespace

struct CurlHttp::Session {
    // The first handle starts the library, which then stays for the life of the process.
    Owned<CURL, curl_easy_cleanup> starter{curl_easy_init()};
    Owned<CURLM, curl_multi_cleanup> multi{curl_multi_init()};
    // The empty "Expect" saves a round trip before a large body.
    Owned<curl_slist, curl_slist_free_all> postHeaders{
        curl_slist_append(curl_slist_append(nullptr, "Content-Type: application/octet-stream"), "Expect:")};
};

class CurlHttp::Transfer {
public:
    Transfer(Session& session, HttpRequest request) : session_(session), request_(std::move(request)) {
        Configure();
        curl_multi_add_handle(session_.multi.get(), easy_.get());
    }
    ~Transfer() { curl_multi_remove_handle(session_.multi.get(), easy_.get()); }

    const WebRequest& Result() const { return result_; }
    bool Uses(const CURL* easy) const { return easy == easy_.get(); }

    void Finish(CURLcode code) {
        if (code != CURLE_OK) return result_.Fail(Wording(code));
        long status = 0;
        const char* contentType = nullptr;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(easy_.get(), CURLINFO_CONTENT_TYPE, &contentType);
        result_.Finish({static_cast<int>(status), contentType ? contentType : "", std::move(received_)},
                       StatusError(static_cast<int>(status)));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(easy_.get(), option, value);
    }

    // The address is judged as libcurl itself parses it, so that no odd spelling can slip past.
    void Configure() {
        if (curl_url_set(url_.get(), CURLUPART_URL, request_.url.c_str(), 0) == CURLUE_OK) {
            Set(CURLOPT_CURLU, url_.get());
        }
        const bool local = IsLoopback(PartOf(url_.get(), CURLUPART_HOST));
        Set(CURLOPT_PROTOCOLS_STR, local ? "http,https" : "https");
        if (local) Set(CURLOPT_PROXY, "");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request would wait for its name look-up, in the middle of a frame.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &received_);
        if (!request_.body) return;
        Set(CURLOPT_HTTPHEADER, session_.postHeaders.get());
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
        Set(CURLOPT_POSTFIELDS, request_.body->empty() ? "" : AsText(*request_.body).data());
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        Bytes& received = *static_cast<Bytes*>(target);
        if (received.size() + size > kLargestReply) return 0;
        received.insert(received.end(), data, data + size);
        return size;
    }

    Session& session_;
    HttpRequest request_;
    WebRequest result_;
    Bytes received_;
    Owned<CURLU, curl_url_cleanup> url_{curl_url()};
    Owned<CURL, curl_easy_cleanup> easy_{curl_easy_init()};
};

CurlHttp::CurlHttp() : session_(std::make_unique<Session>()) {}

CurlHttp::~CurlHttp() = default;

WebRequest CurlHttp::Send(HttpRequest request) {
    return transfers_.emplace_back(std::make_unique<Transfer>(*session_, std::move(request)))->Result();
}

void CurlHttp::Poll() {
    if (transfers_.empty()) return;
    int count = 0;
    curl_multi_perform(session_->multi.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(session_->multi.get(), &count)) {
        for (const auto& transfer : transfers_) {
            if (transfer->Uses(message->easy_handle)) transfer->Finish(message->data.result);
        }
    }
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->Result().IsDone(); });
}

bool CurlHttp::WaitUntilIdle(std::chrono::milliseconds limit) {
    if (transfers_.empty()) return true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (Poll(); !transfers_.empty(); Poll()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        curl_multi_poll(session_->multi.get(), nullptr, 0, kLongestNapMilliseconds, nullptr);
    }
    return true;
}

}  // namespace VEY::Platform
