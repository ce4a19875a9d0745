/*
 * Turns a settings source into a fixed lowercase word; a value outside the enum reads as "default"
 * instead of failing.
 */
#include "platform/remote/remote_value_source.h"

namespace Halbrook {

const char* RemoteValueSourceName(RemoteValueSource source) {
    switch (source) {
        case RemoteValueSource::Default:
            return "default";
        case RemoteValueSource::Cache:
            return "cache";
        case RemoteValueSource::Network:
            return "network";
    }
    return "default";
}

}  // namespace Halbrook
