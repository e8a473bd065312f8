#include "support/DocumentoFiscalXml.h"

#include "support/NFe.h"

#include <QHash>
#include <QStringList>

#include <pugixml.hpp>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace korva::test {

namespace {

// Children in the published layouts' order (the union of the versions'
// elements where they differ); a parent not listed keeps the order the test
// gave.
const QHash<QString, QStringList>& ordem()
{
    static const QHash<QString, QStringList> o = {
        {u"infNFe"_s, {u"ide"_s, u"emit"_s, u"avulsa"_s, u"dest"_s, u"retirada"_s, u"entrega"_s, u"autXML"_s,
                        u"det"_s, u"total"_s, u"transp"_s, u"cobr"_s, u"pag"_s, u"infIntermed"_s, u"infAdic"_s,
                        u"exporta"_s, u"compra"_s, u"cana"_s, u"infRespTec"_s}},
        {u"infCte"_s, {u"ide"_s, u"compl"_s, u"emit"_s, u"rem"_s, u"exped"_s, u"receb"_s, u"dest"_s,
                        u"vPrest"_s, u"imp"_s, u"infCTeNorm"_s, u"infCteComp"_s, u"infCteAnu"_s, u"autXML"_s,
                        u"infRespTec"_s}},
        {u"ide"_s, {u"cUF"_s, u"cCT"_s, u"cNF"_s, u"CFOP"_s, u"natOp"_s, u"indPag"_s, u"forPag"_s, u"mod"_s,
                     u"serie"_s, u"nNF"_s, u"nCT"_s, u"dEmi"_s, u"dhEmi"_s, u"dSaiEnt"_s, u"dhSaiEnt"_s,
                     u"tpNF"_s, u"tpImp"_s, u"tpEmis"_s, u"cDV"_s, u"tpAmb"_s, u"tpCTe"_s, u"finNFe"_s,
                     u"procEmi"_s, u"verProc"_s, u"cMunEnv"_s, u"modal"_s, u"tpServ"_s, u"cMunIni"_s,
                     u"UFIni"_s, u"cMunFim"_s, u"UFFim"_s}},
        {u"emit"_s, {u"CNPJ"_s, u"CPF"_s, u"IE"_s, u"xNome"_s, u"xFant"_s, u"enderEmit"_s, u"CRT"_s}},
        {u"dest"_s, {u"CNPJ"_s, u"CPF"_s, u"IE"_s, u"xNome"_s, u"enderDest"_s, u"indIEDest"_s, u"email"_s}},
        {u"det"_s, {u"prod"_s, u"imposto"_s, u"infAdProd"_s}},
        {u"prod"_s, {u"cProd"_s, u"cEAN"_s, u"xProd"_s, u"NCM"_s, u"CFOP"_s, u"uCom"_s, u"qCom"_s,
                      u"vUnCom"_s, u"vProd"_s, u"cEANTrib"_s, u"uTrib"_s, u"qTrib"_s, u"vUnTrib"_s,
                      u"vFrete"_s, u"vSeg"_s, u"vDesc"_s, u"vOutro"_s, u"indTot"_s, u"xPed"_s,
                      u"nItemPed"_s}},
        {u"imposto"_s, {u"vTotTrib"_s, u"ICMS"_s, u"IPI"_s, u"II"_s, u"PIS"_s, u"PISST"_s, u"COFINS"_s,
                         u"COFINSST"_s}},
        {u"transp"_s, {u"modFrete"_s, u"transporta"_s, u"veicTransp"_s, u"reboque"_s, u"vol"_s}},
        {u"cobr"_s, {u"fat"_s, u"dup"_s}},
        {u"vPrest"_s, {u"vTPrest"_s, u"vRec"_s, u"Comp"_s}},
        {u"infCTeNorm"_s, {u"infCarga"_s, u"infDoc"_s, u"contQt"_s, u"docAnt"_s, u"seg"_s, u"infModal"_s,
                            u"veicNovos"_s, u"cobr"_s}},
    };
    return o;
}

} // namespace

struct DocumentoFiscalXml::Grupo::No {
    QString nome;
    QString texto;
    std::vector<std::pair<QString, QString>> atributos;
    std::vector<std::unique_ptr<No>> filhos;

    No* filho(const QString& n)
    {
        for (auto& f : filhos)
            if (f->nome == n)
                return f.get();
        return nullptr;
    }
    No* acrescenta(const QString& n)
    {
        filhos.push_back(std::make_unique<No>());
        filhos.back()->nome = n;
        return filhos.back().get();
    }
    // The element at the path, created when missing (the last step always new
    // when novo).
    No* caminho(const QString& c, bool novo)
    {
        const QStringList partes = c.split(u'/');
        No* atual = this;
        for (int i = 0; i < partes.size(); ++i) {
            const bool ultimo = i + 1 == partes.size();
            No* f = (ultimo && novo) ? nullptr : atual->filho(partes[i]);
            atual = f ? f : atual->acrescenta(partes[i]);
        }
        return atual;
    }
    void define(const QString& c, const QString& valor)
    {
        const int arroba = c.lastIndexOf(u'@');
        if (arroba >= 0) {
            No* no = arroba == 0 ? this : caminho(c.left(arroba - 1), false);
            const QString nomeAtr = c.mid(arroba + 1);
            for (auto& a : no->atributos)
                if (a.first == nomeAtr) {
                    a.second = valor;
                    return;
                }
            no->atributos.emplace_back(nomeAtr, valor);
            return;
        }
        caminho(c, false)->texto = valor;
    }
    void escreve(pugi::xml_node pai) const
    {
        pugi::xml_node e = pai.append_child(nome.toUtf8().constData());
        for (const auto& a : atributos)
            e.append_attribute(a.first.toUtf8().constData()).set_value(a.second.toUtf8().constData());
        if (!texto.isEmpty())
            e.text().set(texto.toUtf8().constData());
        std::vector<const No*> ordenados;
        for (const auto& f : filhos)
            ordenados.push_back(f.get());
        const auto lista = ordem().constFind(nome);
        if (lista != ordem().constEnd()) {
            auto posicao = [&](const No* n) {
                const qsizetype i = lista->indexOf(n->nome);
                return i < 0 ? lista->size() : i;
            };
            std::stable_sort(ordenados.begin(), ordenados.end(),
                             [&](const No* a, const No* b) { return posicao(a) < posicao(b); });
        }
        for (const No* f : ordenados)
            f->escreve(e);
    }
};

DocumentoFiscalXml::Grupo& DocumentoFiscalXml::Grupo::com(const QString& caminho, const QString& valor)
{
    m_no->define(caminho, valor);
    return *this;
}

DocumentoFiscalXml::Grupo DocumentoFiscalXml::Grupo::novo(const QString& caminho)
{
    return Grupo(m_no->caminho(caminho, true));
}

QString cpfDe(const QString& nove)
{
    QString cpf = nove;
    for (int tamanho = 9; tamanho <= 10; ++tamanho) {
        int soma = 0;
        for (int i = 0; i < tamanho; ++i)
            soma += cpf[i].digitValue() * (tamanho + 1 - i);
        const int resto = soma % 11;
        cpf += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return cpf;
}

DocumentoFiscalXml::DocumentoFiscalXml(bool nfe, const QString& versao)
    : m_nfe(nfe), m_versao(versao), m_inf(std::make_unique<Grupo::No>())
{
    m_inf->nome = nfe ? u"infNFe"_s : u"infCte"_s;
    com(u"ide/cUF"_s, u"35"_s);
    com(u"ide/mod"_s, nfe ? u"55"_s : u"57"_s);
    com(u"ide/serie"_s, u"1"_s);
    com(nfe ? u"ide/nNF"_s : u"ide/nCT"_s, u"1234"_s);
    // The NF-e 2.00 layout dates its emission in dEmi; the later ones in dhEmi.
    if (nfe && versao == u"2.00"_s)
        com(u"ide/dEmi"_s, u"2026-03-10"_s);
    else
        com(u"ide/dhEmi"_s, u"2026-03-10T08:00:00-03:00"_s);
    com(u"emit/CNPJ"_s, cnpjDe(u"112223330001"_s));
    com(u"emit/xNome"_s, u"FORNECEDOR TESTE LTDA"_s);
    com(u"dest/CNPJ"_s, cnpjDe(u"123456780001"_s));
    if (!nfe)
        com(u"vPrest/vTPrest"_s, u"160.00"_s);
}

DocumentoFiscalXml::DocumentoFiscalXml(DocumentoFiscalXml&&) noexcept = default;
DocumentoFiscalXml::~DocumentoFiscalXml() = default;

DocumentoFiscalXml DocumentoFiscalXml::NFe(const QString& versao)
{
    return DocumentoFiscalXml(true, versao);
}

DocumentoFiscalXml DocumentoFiscalXml::CTe(const QString& versao)
{
    return DocumentoFiscalXml(false, versao);
}

DocumentoFiscalXml& DocumentoFiscalXml::com(const QString& caminho, const QString& valor)
{
    m_inf->define(caminho, valor);
    return *this;
}

DocumentoFiscalXml& DocumentoFiscalXml::sem(const QString& caminho)
{
    const int barra = caminho.lastIndexOf(u'/');
    Grupo::No* pai = barra < 0 ? m_inf.get() : m_inf->caminho(caminho.left(barra), false);
    const QString nome = caminho.mid(barra + 1);
    std::erase_if(pai->filhos, [&](const auto& f) { return f->nome == nome; });
    return *this;
}

DocumentoFiscalXml::Grupo DocumentoFiscalXml::novo(const QString& caminho)
{
    return Grupo(m_inf->caminho(caminho, true));
}

DocumentoFiscalXml::Grupo DocumentoFiscalXml::item()
{
    Grupo det = novo(u"det"_s);
    det.com(u"@nItem"_s, QString::number(++m_itens));
    return det;
}

DocumentoFiscalXml& DocumentoFiscalXml::emitentePorCpf(const QString& cpf)
{
    sem(u"emit/CNPJ"_s);
    return com(u"emit/CPF"_s, cpf);
}

QString DocumentoFiscalXml::chave() const
{
    Grupo::No* emitente0 = m_inf->filho(u"emit"_s);
    Grupo::No* cnpj = emitente0 ? emitente0->filho(u"CNPJ"_s) : nullptr;
    Grupo::No* cpf = emitente0 ? emitente0->filho(u"CPF"_s) : nullptr;
    const QString emitente = cnpj ? cnpj->texto : cpf ? cpf->texto : QString();
    Grupo::No* ide = m_inf->filho(u"ide"_s);
    Grupo::No* numero = ide ? ide->filho(m_nfe ? u"nNF"_s : u"nCT"_s) : nullptr;
    return chaveAcesso(35, QDate(2026, 3, 10), emitente.rightJustified(14, u'0'), m_nfe ? 55 : 57, 1,
                       numero ? numero->texto.toLongLong() : 1, 1, 12345678);
}

QByteArray DocumentoFiscalXml::xml() const
{
    const char* ns = m_nfe ? "http://www.portalfiscal.inf.br/nfe" : "http://www.portalfiscal.inf.br/cte";
    const QByteArray versao = m_versao.toUtf8();
    const QString key = chave();
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "UTF-8";
    pugi::xml_node proc = doc.append_child(m_nfe ? "nfeProc" : "cteProc");
    proc.append_attribute("xmlns") = ns;
    proc.append_attribute("versao") = versao.constData();
    pugi::xml_node documento = proc.append_child(m_nfe ? "NFe" : "CTe");
    documento.append_attribute("xmlns") = ns;
    m_inf->escreve(documento);
    // The key and the version go on inf unless a test wrote its own.
    pugi::xml_node inf = documento.first_child();
    if (!inf.attribute("Id"))
        inf.prepend_attribute("Id") = ((m_nfe ? u"NFe"_s : u"CTe"_s) + key).toUtf8().constData();
    if (!inf.attribute("versao"))
        inf.append_attribute("versao") = versao.constData();
    pugi::xml_node prot = proc.append_child(m_nfe ? "protNFe" : "protCTe");
    prot.append_attribute("versao") = versao.constData();
    pugi::xml_node infProt = prot.append_child("infProt");
    infProt.append_child("tpAmb").text() = "1";
    infProt.append_child(m_nfe ? "chNFe" : "chCTe").text() = key.toUtf8().constData();
    infProt.append_child("cStat").text() = "100";
    struct Escritor : pugi::xml_writer {
        QByteArray texto;
        void write(const void* data, size_t size) override { texto.append(static_cast<const char*>(data), qsizetype(size)); }
    } escritor;
    doc.save(escritor, "", pugi::format_raw);
    return escritor.texto;
}

} // namespace korva::test
