#pragma once
// One HTTPS client of the service: one request at a time, cancellable from another thread.

namespace platforma {

class ClientHttp;

}  // namespace platforma
