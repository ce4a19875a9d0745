// The remote settings fetch against a server that answers with the input, byte for byte: the
// desktop transport reads its status line, headers and body from a socket of this machine,
// follows what redirects it may (each answered with the same bytes), and the fetch takes the
// document it got, as the game would.
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

#include "fuzz_input.h"
#include "platform/remote/httplib_transport.h"
#include "platform/remote/loopback_listener.h"
#include "platform/remote/remote_settings_document.h"
#include "platform/remote/remote_url.h"

namespace {

// Answers every connection with the current answer, then closes it.
class ScriptedServer {
  public:
    ScriptedServer() {
        const Halbrook::Testing::LoopbackListener listener =
            Halbrook::Testing::ListenOnLoopback(16);
        listener_ = listener.socket;
        port_ = listener.port;
        std::thread([this] { Serve(); }).detach();
    }

    void SetAnswer(std::string answer) {
        const std::lock_guard lock(mutex_);
        answer_ = std::move(answer);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/s.json"; }

  private:
    void Serve() {
        while (true) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) continue;
            char request[4096];
            (void)!recv(client, request, sizeof request, 0);
            std::string answer;
            {
                const std::lock_guard lock(mutex_);
                answer = answer_;
            }
            (void)!send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            shutdown(client, SHUT_WR);
            close(client);
        }
    }

    int listener_ = -1;
    int port_ = 0;
    std::mutex mutex_;
    std::string answer_;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    using namespace Halbrook;
    static ScriptedServer server;
    Fuzz::QuietLog();
    server.SetAnswer(std::string(Fuzz::AsText(data, size)));
    std::string problem;
    const HttpRequest request{
        *RemoteUrl::Parse(server.Url(), problem), "\"v1\"", std::chrono::milliseconds(1500),
        RemoteSettingsDocument::kSizeLimit,       5,        16 * 1024};
    const HttpResponse response = HttplibTransport().Get(request);
    if (response.failure.empty() && response.status == 200) {
        RemoteSettingsDocument::Parse(response.body, problem);
    }
    return 0;
}
