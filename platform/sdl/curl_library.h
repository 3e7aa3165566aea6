// libcurl, opened the first time a request is due rather than at start: with its TLS, Kerberos
// and LDAP libraries it is a third of what the game would map, for runs that mostly fetch nothing.
#pragma once
#include <curl/curl.h>

namespace platform::sdl {

struct CurlLibrary {
  CURLcode (*global_init)(long);
  void (*global_cleanup)();
  CURL* (*easy_init)();
  CURLcode (*easy_setopt)(CURL*, CURLoption, ...);
  CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...);
  void (*easy_cleanup)(CURL*);
  CURLM* (*multi_init)();
  CURLMcode (*multi_setopt)(CURLM*, CURLMoption, ...);
  CURLMcode (*multi_add_handle)(CURLM*, CURL*);
  CURLMcode (*multi_remove_handle)(CURLM*, CURL*);
  CURLMcode (*multi_perform)(CURLM*, int*);
  CURLMsg* (*multi_info_read)(CURLM*, int*);
  CURLMcode (*multi_cleanup)(CURLM*);
  CURLU* (*url)();
  CURLUcode (*url_set)(CURLU*, CURLUPart, const char*, unsigned int);
  CURLUcode (*url_get)(const CURLU*, CURLUPart, char**, unsigned int);
  void (*url_cleanup)(CURLU*);
  void (*free)(void*);

  // The library once opened with every function found, or null when it cannot be (then the game
  // plays on without the network). Opened at most once a process, never closed: curl's own
  // threads and handlers may outlive any one user.
  static const CurlLibrary* open();
};

}  // namespace platform::sdl
