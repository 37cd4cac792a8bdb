#pragma once

/// Sends the usage report, at exit, to the host in the setting "site". That is empty by default, and then no
/// request is made. Each of the two requests blocks, but is given up after two and a half seconds.
namespace TF50 {

/// Whether the server's last settings document has switched posting off, for good or until a later date.
bool IsPostMetricsDisabled();

/// Whether metrics may be posted: the setting "postmetrics" is on and the server has not objected. With
/// `fetch` the server is asked again, unless it is known to object.
bool PostSettings(bool fetch);

/// Posts the report, or as much of it as the server takes. The file stays as it is.
void PostExitStats();

} // namespace TF50
