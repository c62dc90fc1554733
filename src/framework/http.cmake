target_sources(orvak_framework PRIVATE
    http_answer_parser.cpp
    http_request.cpp
    http_socket.cpp
    internet_headers.cpp
    name_lookup.cpp
    tcp_connection.cpp
)
