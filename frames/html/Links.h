// The references a page makes to other files: where each one is written
// (an href, a src, a candidate of a srcset, a CSS url() in a style
// attribute or a style element), and what it names, a file on this
// machine, a web address or something else. The problems' check of missing
// files and Edit > Open linked file read them the same way.
#pragma once

#include "frames/html/TagScanner.h"

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Html {

// A reference as written in a value, from At to End (bytes in the value),
// without its quotes or the spaces around it.
struct TReference {
    std::string Text;
    size_t At = 0, End = 0;
};

// The references of an attribute's value: the whole value, each
// candidate's URL of a srcset, or each url() of a stylesheet (Attribute
// "style", or empty for a style element's text).
std::vector<TReference> ReferencesIn(const std::string& Attribute, std::string_view Value);

// A reference found in a text, its place in that text.
struct TLinkRef {
    std::string Reference; // as written, character references and all
    long Start = -1, End = -1;
};

// The link at Position of an HTML text: the value of an href or a src, the
// srcset candidate, or the url() of a style attribute or a style element,
// that holds Position (its ends included). False when there is none.
bool LinkAt(TTagScanner& Scanner, std::string_view Text, long Position, TLinkRef& Found);

// The url() of CSS text that holds Position (from "url(" to its ")"), for
// a stylesheet as for a style element. Only the text within Reach bytes
// before and after Position is read.
bool CssUrlAt(std::string_view Css, long Position, TLinkRef& Found, long Reach = 4096);

// What a reference names, read against the folder of the document it is
// written in (Folder ends with '/'): a file on this machine (Path: bytes,
// absolute, its "." and ".." taken away; the query and fragment left out,
// percent-escapes and character references decoded), a web address (an
// http or https URL, Url as written), or anything else (Scheme: the
// scheme, lower case, or empty for a fragment of the page itself).
struct TLinkTarget {
    enum class TKind { None, File, Web, Other };
    TKind Kind = TKind::None;
    std::string Path, Url, Scheme;
};
TLinkTarget ResolveLink(std::string_view Reference, const std::string& Folder);

// The file a reference names, or empty when it names none on this machine
// or when HasBase (the page has a base element, whose address may be
// anywhere) and the reference is relative.
std::string LocalTarget(const std::string& Reference, const std::string& Folder, bool HasBase);

} // namespace Orvane::Html
