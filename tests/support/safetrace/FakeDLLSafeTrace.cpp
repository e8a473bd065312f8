// A stand-in for the traceability service's outside library: the routine
// envioXML with scripted answers. It refuses what the service refuses (no
// address, wrong user or password, a document that is no order) and records
// every call in the folder of KORVA_SAFETRACE_FAKE: "respostas" holds the
// answers to give, one a line, in order ("<vazio>" an empty one; then "OK"),
// "credenciais" the user and the password it takes (else "demo" and "demo"),
// and each call leaves a line in "chamadas" and its document in
// "documento-N.xml".
#include <pugixml.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string g_resposta;

std::string pasta()
{
    const char* p = std::getenv("KORVA_SAFETRACE_FAKE");
    return p ? std::string(p) : std::string();
}

std::vector<std::string> linhas(const std::string& arquivo)
{
    std::vector<std::string> v;
    std::ifstream in(arquivo);
    for (std::string l; std::getline(in, l);)
        v.push_back(l);
    return v;
}

int chamadasFeitas(const std::string& dir)
{
    return static_cast<int>(linhas(dir + "/chamadas").size());
}

} // namespace

extern "C" __attribute__((visibility("default"))) const char* envioXML(const char* url, const char* xml,
                                                                       const char* usuario, const char* senha)
{
    const std::string dir = pasta();
    std::string usuarioValido = "demo", senhaValida = "demo";
    if (!dir.empty()) {
        const std::vector<std::string> cred = linhas(dir + "/credenciais");
        if (cred.size() >= 2) {
            usuarioValido = cred[0];
            senhaValida = cred[1];
        }
    }
    int n = 0;
    if (!dir.empty()) {
        n = chamadasFeitas(dir);
        std::ofstream(dir + "/chamadas", std::ios::app) << url << '\t' << usuario << '\t' << senha << '\n';
        std::ofstream(dir + "/documento-" + std::to_string(n + 1) + ".xml", std::ios::binary) << xml;
    }
    if (!url || !*url) {
        g_resposta = "FALHA: endereço do serviço não informado";
        return g_resposta.c_str();
    }
    if (usuarioValido != usuario || senhaValida != senha) {
        g_resposta = "FALHA: usuário ou senha inválidos";
        return g_resposta.c_str();
    }
    pugi::xml_document doc;
    if (!doc.load_string(xml) || !doc.child("pedido") || !doc.child("pedido").child("numeroPedido").text()) {
        g_resposta = "FALHA: documento não é um pedido válido";
        return g_resposta.c_str();
    }
    g_resposta = "OK";
    if (!dir.empty()) {
        const std::vector<std::string> respostas = linhas(dir + "/respostas");
        if (n < static_cast<int>(respostas.size()))
            g_resposta = respostas[n] == "<vazio>" ? std::string() : respostas[n];
    }
    return g_resposta.c_str();
}
