// Where a remote setting's answer came from: the default its owner passed (no document held the
// key), the document kept from an earlier start, or the one fetched in this session.
#pragma once

namespace Halbrook {

enum class RemoteValueSource { Default, Cache, Network };

const char* RemoteValueSourceName(RemoteValueSource source);

}  // namespace Halbrook
