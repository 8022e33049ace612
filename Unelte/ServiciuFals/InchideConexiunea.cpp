#include "ServiciuFals/InchideConexiunea.hpp"

#include <arpa/inet.h>
#include <dirent.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <cstdlib>

namespace serviciu_fals {

namespace {

int PortulAdresei(const sockaddr_storage& adresa) {
    if (adresa.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(adresa).sin_port);
    if (adresa.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(adresa).sin6_port);
    return -1;
}

bool CapetelePotrivite(int fd, int port_local, int port_client) {
    struct stat informatii {};
    if (::fstat(fd, &informatii) != 0 || !S_ISSOCK(informatii.st_mode)) return false;
    sockaddr_storage local{}, client{};
    socklen_t lungime_local = sizeof local, lungime_client = sizeof client;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &lungime_local) != 0) return false;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&client), &lungime_client) != 0) return false;
    return PortulAdresei(local) == port_local && PortulAdresei(client) == port_client;
}

}  // namespace

bool InchideConexiunea(const httplib::Request& cerere) {
    // The connection belongs to the thread that runs this request, so its descriptor stays open (and
    // cannot be reused) until the request's handler returns.
    DIR* dosar = ::opendir("/proc/self/fd");
    if (dosar == nullptr) return false;
    bool gasit = false;
    while (const dirent* intrare = ::readdir(dosar)) {
        if (intrare->d_name[0] < '0' || intrare->d_name[0] > '9') continue;
        const int fd = std::atoi(intrare->d_name);
        if (fd == ::dirfd(dosar) || !CapetelePotrivite(fd, cerere.local_port, cerere.remote_port)) continue;
        // No lingering: the close that follows resets the connection instead of ending it politely.
        const linger fara{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &fara, sizeof fara);
        ::shutdown(fd, SHUT_RDWR);
        gasit = true;
        break;
    }
    ::closedir(dosar);
    return gasit;
}

}  // namespace serviciu_fals
