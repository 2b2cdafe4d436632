/*
 * Allocates ODBC environment, connection and statement handles and owns each one, freeing it when
 * the object is destroyed or assigned over. A moved-from object holds null and frees nothing. An
 * environment is set to ODBC 3 behaviour before allocate returns it.
 */
#include "platform/odbc_handle.h"

#include <utility>

#include "platform/odbc_api.h"

namespace quorvane {

OdbcHandle OdbcHandle::allocate(Kind kind, const OdbcHandle* parent, OdbcErrors& errors) {
    SQLHANDLE handle = SQL_NULL_HANDLE;
    // Only an environment is allocated without a parent.
    const SQLHANDLE input = parent != nullptr ? parent->get() : SQL_NULL_HANDLE;
    const SQLRETURN result = SQLAllocHandle(HandleType(kind), input, &handle);
    if (!SQL_SUCCEEDED(result)) {
        if (parent != nullptr) {
            errors = FailedCallErrors(*parent, result, "SQLAllocHandle");
        } else {
            // With no parent there is no handle to read diagnostics from, so the record is fixed.
            errors = {{"HY001", 0, "SQLAllocHandle could not allocate an environment"}};
        }
        return {};
    }
    OdbcHandle owned(kind, handle);
    if (kind == Kind::Environment) {
        // ODBC requires the version attribute on an environment before any connection handle is
        // allocated from it.
        const SQLRETURN set = SQLSetEnvAttr(handle, SQL_ATTR_ODBC_VERSION,
                                            reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
        if (!SQL_SUCCEEDED(set)) {
            // Returning empty lets owned free the environment.
            errors = FailedCallErrors(owned, set, "SQLSetEnvAttr");
            return {};
        }
    }
    return owned;
}

OdbcHandle::~OdbcHandle() { reset(); }

OdbcHandle::OdbcHandle(OdbcHandle&& other) noexcept
    : kind_(other.kind_), handle_(std::exchange(other.handle_, nullptr)) {}

OdbcHandle& OdbcHandle::operator=(OdbcHandle&& other) noexcept {
    if (this != &other) {
        reset();
        kind_ = other.kind_;
        // The handle moves over to this object and the other keeps null, so the ODBC handle is
        // freed only once.
        handle_ = std::exchange(other.handle_, nullptr);
    }
    return *this;
}

void OdbcHandle::reset() {
    if (handle_ != nullptr) {
        SQLFreeHandle(HandleType(kind_), std::exchange(handle_, nullptr));
    }
}

}  // namespace quorvane
