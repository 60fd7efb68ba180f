/*
 * Runs HTTP requests side by side on the caller's thread, using a libcurl that is loaded when
 * first needed. Send wraps each request in a Transfer, which judges the address and either joins
 * the session's multi handle or keeps the reason for its refusal. Poll moves all transfers along,
 * hands each outcome to its WebRequest and then drops those that are done. Transfers advance only
 * while Poll runs, so it has to be called again and again, or WaitUntilIdle called to do so.
 */
#include "platform/system/CurlHttp.h"

#include <arpa/inet.h>
#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "linking/SharedLibrary.h"

namespace VEY::Platform {
namespace {

// 16 MiB, or 16,777,216 bytes. A reply of exactly this size still passes.
constexpr std::size_t kLargestReply = 16 << 20;
// Bounds each wait in WaitUntilIdle, so that the deadline is looked at often enough.
constexpr int kLongestNapMilliseconds = 50;

/// The part of libcurl that the game uses, loaded with the first request.
struct Curl {
    // Has to stay the first member: members are initialised in the order of declaration, and those
    // below look themselves up in it.
    SharedLibrary library{"libcurl.so.4"};
    decltype(&curl_easy_init) easyInit = library.Find("curl_easy_init");
    decltype(&curl_easy_cleanup) easyCleanup = library.Find("curl_easy_cleanup");
    decltype(&curl_easy_setopt) easySetopt = library.Find("curl_easy_setopt");
    decltype(&curl_easy_getinfo) easyGetinfo = library.Find("curl_easy_getinfo");
    decltype(&curl_easy_strerror) easyStrerror = library.Find("curl_easy_strerror");
    decltype(&curl_multi_init) multiInit = library.Find("curl_multi_init");
    decltype(&curl_multi_cleanup) multiCleanup = library.Find("curl_multi_cleanup");
    decltype(&curl_multi_add_handle) multiAddHandle = library.Find("curl_multi_add_handle");
    decltype(&curl_multi_remove_handle) multiRemoveHandle = library.Find("curl_multi_remove_handle");
    decltype(&curl_multi_perform) multiPerform = library.Find("curl_multi_perform");
    decltype(&curl_multi_info_read) multiInfoRead = library.Find("curl_multi_info_read");
    decltype(&curl_multi_poll) multiPoll = library.Find("curl_multi_poll");
    decltype(&curl_slist_append) slistAppend = library.Find("curl_slist_append");
    decltype(&curl_slist_free_all) slistFreeAll = library.Find("curl_slist_free_all");
    decltype(&curl_url) url = library.Find("curl_url");
    decltype(&curl_url_cleanup) urlCleanup = library.Find("curl_url_cleanup");
    decltype(&curl_url_get) urlGet = library.Find("curl_url_get");
    decltype(&curl_url_set) urlSet = library.Find("curl_url_set");
    decltype(&curl_url_strerror) urlStrerror = library.Find("curl_url_strerror");
    decltype(&curl_free) free = library.Find("curl_free");
};

/// Throws `std::runtime_error` when the library cannot be loaded; a later call tries again.
const Curl& Lib() {
    static const Curl curl;
    return curl;
}

// A deleter without state. Release names a member of Curl, and the function behind it is fetched
// from the loaded library at the time of release.
template <auto Release>
struct Releaser {
    template <class T>
    void operator()(T* held) const {
        (Lib().*Release)(held);
    }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Gives empty text when the address lacks the part or libcurl reports another error.
std::string PartOf(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (Lib().urlGet(url, part, &text, 0) != CURLUE_OK) return {};
    // The text belongs to libcurl and must go back through its own free. The temporary owner does
    // that after the returned string has been copied from it.
    return Owned<char, &Curl::free>(text).get();
}

bool IsLoopback(const std::string& host) {
    in_addr address;
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    // Host names know no case; libcurl hands this one over as it was written.
    return std::ranges::equal(
               host, std::string_view("localhost"),
               [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; }) ||
           host == "[::1]";
}

std::string Malformed(CURLUcode code) {
    switch (code) {
        case CURLUE_BAD_PORT_NUMBER: return "Malformed address: the port is not a number from 0 to 65535";
        case CURLUE_NO_HOST: return "Malformed address: no host is named";
        default: return fmt::format("Malformed address: {}", Lib().urlStrerror(code));
    }
}

/// Parses `text` into `url`, and says why no request may go there, or nothing. The address is judged as
/// libcurl itself parses it, so that no odd spelling can slip past, and no name is looked up.
std::string Refusal(CURLU* url, const std::string& text) {
    // With no flags set, libcurl does not make up a missing scheme, so an address without one is
    // refused here.
    if (const CURLUcode code = Lib().urlSet(url, CURLUPART_URL, text.c_str(), 0); code != CURLUE_OK) {
        return Malformed(code);
    }
    const std::string scheme = PartOf(url, CURLUPART_SCHEME);
    if (scheme == "https" || (scheme == "http" && IsLoopback(PartOf(url, CURLUPART_HOST)))) return {};
    return "Only https is allowed, and http to this machine";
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
        // Receive provokes this error by taking fewer bytes than it was offered.
        case CURLE_WRITE_ERROR: return "The reply is too large";
        default: return Lib().easyStrerror(code);
    }
}

}  // namespace

// Applies the same test as Send without sending anything. Empty text means that the address is
// allowed. Throws when libcurl cannot be loaded.
std::string AddressRefusal(const std::string& url) {
    const Owned<CURLU, &Curl::urlCleanup> parsed{Lib().url()};
    return Refusal(parsed.get(), url);
}

struct CurlHttp::Session {
    // The first handle starts the library, which then stays for the life of the process.
    Owned<CURL, &Curl::easyCleanup> starter{Lib().easyInit()};
    Owned<CURLM, &Curl::multiCleanup> multi{Lib().multiInit()};
    // The empty "Expect" saves a round trip before a large body.
    Owned<curl_slist, &Curl::slistFreeAll> postHeaders{
        Lib().slistAppend(Lib().slistAppend(nullptr, "Content-Type: application/octet-stream"), "Expect:")};
};

// One request on its way. libcurl keeps pointers to its buffer and body, so a Transfer must not
// move in memory; that is why CurlHttp holds each through a unique_ptr.
class CurlHttp::Transfer {
public:
    Transfer(Session& session, HttpRequest request)
        : session_(session), request_(std::move(request)), refusal_(Refusal(url_.get(), request_.url)) {
        if (!refusal_.empty()) return;
        Configure();
        Lib().multiAddHandle(session_.multi.get(), easy_.get());
    }
    // The easy handle has to leave the multi handle before the members' own destructors clean it
    // up.
    ~Transfer() { Lib().multiRemoveHandle(session_.multi.get(), easy_.get()); }

    const WebRequest& Result() const { return result_; }
    bool Uses(const CURL* easy) const { return easy == easy_.get(); }

    /// A request that may not go where it is addressed goes nowhere, and ends at the first poll.
    void FailIfRefused() {
        if (!refusal_.empty()) result_.Fail(refusal_);
    }

    void Finish(CURLcode code) {
        // Only a failed transfer ends here. A status such as 404 is a completed one for libcurl,
        // so its body is handed over below together with the StatusError.
        if (code != CURLE_OK) return result_.Fail(Wording(code));
        long status = 0;
        // Stays null when the server names no content type.
        const char* contentType = nullptr;
        Lib().easyGetinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        Lib().easyGetinfo(easy_.get(), CURLINFO_CONTENT_TYPE, &contentType);
        result_.Finish({static_cast<int>(status), contentType ? contentType : "", std::move(received_)},
                       StatusError(static_cast<int>(status)));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        // easySetopt is variadic and converts nothing, so the value must already have the exact
        // type that the option expects. Hence the 1L and the casts to long.
        Lib().easySetopt(easy_.get(), option, value);
    }

    // The request goes to the very address that was judged; redirections are not followed.
    void Configure() {
        Set(CURLOPT_CURLU, url_.get());
        // An empty proxy also overrides one set in the environment, which would otherwise receive
        // requests meant for this machine.
        if (IsLoopback(PartOf(url_.get(), CURLUPART_HOST))) Set(CURLOPT_PROXY, "");
        Set(CURLOPT_SSL_VERIFYPEER, 1L);
        // 2 demands that the certificate names the host that was asked for.
        Set(CURLOPT_SSL_VERIFYHOST, 2L);
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a request would wait for its name look-up, in the middle of a frame.
        Set(CURLOPT_QUICK_EXIT, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeout.count()));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, &received_);
        // Without a body the request stays a GET. A body, even an empty one, makes it a POST.
        if (!request_.body) return;
        Set(CURLOPT_HTTPHEADER, session_.postHeaders.get());
        // Given outright because the body may contain zero bytes, at which libcurl would otherwise
        // stop counting.
        Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body->size()));
        // libcurl does not copy the body, so request_ has to live as long as the handle. An empty
        // body needs a pointer that is not null, as null would make libcurl ask a read callback
        // for the data.
        Set(CURLOPT_POSTFIELDS, request_.body->empty() ? "" : AsText(*request_.body).data());
    }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        Bytes& received = *static_cast<Bytes*>(target);
        if (received.size() + size > kLargestReply) return 0;
        received.insert(received.end(), data, data + size);
        return size;
    }

    Session& session_;
    // The order of these members matters. Refusal needs url_ and request_ to exist before
    // refusal_, and easy_ comes last so that it is destroyed before the address, body and buffer
    // it points to.
    Owned<CURLU, &Curl::urlCleanup> url_{Lib().url()};
    HttpRequest request_;
    std::string refusal_;
    WebRequest result_;
    Bytes received_;
    Owned<CURL, &Curl::easyCleanup> easy_{Lib().easyInit()};
};

CurlHttp::CurlHttp() = default;

CurlHttp::~CurlHttp() = default;

WebRequest CurlHttp::Send(HttpRequest request) {
    try {
        // If loading fails, session_ stays null and the next request tries again. The caller gets
        // a request that has already failed instead of an exception.
        if (!session_) session_ = std::make_unique<Session>();
    } catch (const std::runtime_error& missing) {
        WebRequest failed;
        failed.Fail(missing.what());
        return failed;
    }
    return transfers_.emplace_back(std::make_unique<Transfer>(*session_, std::move(request)))->Result();
}

void CurlHttp::Poll() {
    // Past this line session_ is set, since Send adds a transfer only after making the session.
    if (transfers_.empty()) return;
    for (const auto& transfer : transfers_) transfer->FailIfRefused();
    int count = 0;
    Lib().multiPerform(session_->multi.get(), &count);
    while (const CURLMsg* message = Lib().multiInfoRead(session_->multi.get(), &count)) {
        for (const auto& transfer : transfers_) {
            if (transfer->Uses(message->easy_handle)) transfer->Finish(message->data.result);
        }
    }
    // Waits until the messages are read: removing a handle invalidates its message, and erasing
    // earlier would disturb the loop over transfers_.
    std::erase_if(transfers_, [](const auto& transfer) { return transfer->Result().IsDone(); });
}

bool CurlHttp::WaitUntilIdle(std::chrono::milliseconds limit) {
    if (transfers_.empty()) return true;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // Polls before looking at the clock, so refused requests are cleared even with a limit of
    // zero. On false, the remaining transfers stay in place and later polls carry them on.
    for (Poll(); !transfers_.empty(); Poll()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        Lib().multiPoll(session_->multi.get(), nullptr, 0, kLongestNapMilliseconds, nullptr);
    }
    return true;
}

}  // namespace VEY::Platform
