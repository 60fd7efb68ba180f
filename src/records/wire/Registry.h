#pragma once

#include "records/Serializer.h"
#include "records/wire/Formatter.h"

// Compiles a record's reader and writer here, once, so that its users need only Serializer.h.
#define BRACKWELL_REGISTER(R)        \
    template Bytes Encode(const R&); \
    template std::optional<R> Decode<R>(ByteView)

namespace VEY::Brackwell {

template <class R>
Bytes Encode(const R& record) {
    Wire::Writer out;
    Wire::Write(out, record);
    return std::move(out).Finish();
}

template <class R>
std::optional<R> Decode(ByteView bytes) {
    Wire::Reader in(bytes);
    std::optional<R> record;
    if (!NilableRecord<R> || !in.TakeNil()) Wire::Read(in, record.emplace());
    return record;
}

}  // namespace VEY::Brackwell
