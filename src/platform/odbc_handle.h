#pragma once

#include "platform/odbc_error.h"

namespace quorvane {

// Owns one ODBC handle (environment, connection or statement) and frees it when destroyed.
// Move-only. A connection handle must be disconnected before it goes; OdbcSession does that.
class OdbcHandle {
  public:
    enum class Kind { Environment, Connection, Statement };

    OdbcHandle() = default;
    // Allocates a handle of the given kind below parent (nullptr for an environment, which is
    // set to ODBC 3 behaviour). On failure returns an empty handle and fills errors.
    static OdbcHandle allocate(Kind kind, const OdbcHandle* parent, OdbcErrors& errors);

    ~OdbcHandle();
    OdbcHandle(OdbcHandle&& other) noexcept;
    OdbcHandle& operator=(OdbcHandle&& other) noexcept;
    OdbcHandle(const OdbcHandle&) = delete;
    OdbcHandle& operator=(const OdbcHandle&) = delete;

    bool isValid() const { return handle_ != nullptr; }
    Kind kind() const { return kind_; }
    // The raw handle (an SQLHANDLE) for calls into the ODBC API.
    void* get() const { return handle_; }
    void reset();

  private:
    OdbcHandle(Kind kind, void* handle) : kind_(kind), handle_(handle) {}

    Kind kind_ = Kind::Statement;
    void* handle_ = nullptr;
};

}  // namespace quorvane
