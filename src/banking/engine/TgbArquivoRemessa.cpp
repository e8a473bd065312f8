#include "banking/engine/TgbArquivoRemessa.h"

#include "db/Format.h"

#include <QSaveFile>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace korva {

namespace {

// Small enough to stay in the core's cache between its filling and its write.
constexpr qsizetype TamanhoBloco = 512 * 1024;

} // namespace

TgbArquivoRemessa::TgbArquivoRemessa(const QString& NomeArquivo)
    : m_nome(NomeArquivo), m_bloco(TamanhoBloco, Qt::Uninitialized)
{
}

TgbArquivoRemessa::TgbArquivoRemessa() : m_emMemoria(true), m_bloco(TamanhoBloco, Qt::Uninitialized) {}

TgbArquivoRemessa::~TgbArquivoRemessa() = default;

void TgbArquivoRemessa::Linha(QStringView Texto)
{
    const qsizetype precisa = Texto.size() + 2;
    if (m_usado + precisa > m_bloco.size()) {
        if (m_emMemoria) {
            // A part grows until it is appended.
            m_bloco.resize(std::max(m_bloco.size() * 2, m_usado + precisa));
        } else {
            descarrega();
            if (precisa > m_bloco.size())
                m_bloco.resize(precisa);
        }
    }
    char* d = m_bloco.data() + m_usado;
    d += db::toWindows1252(Texto, d);
    *d++ = '\r';
    *d++ = '\n';
    m_usado = d - m_bloco.data();
}

void TgbArquivoRemessa::Acrescenta(TgbArquivoRemessa& Parte)
{
    if (Parte.m_usado == 0)
        return;
    // The part's bytes go to the file as they are, not through this block.
    descarrega();
    std::swap(m_bloco, Parte.m_bloco);
    m_usado = std::exchange(Parte.m_usado, 0);
    descarrega();
    std::swap(m_bloco, Parte.m_bloco);
}

void TgbArquivoRemessa::descarrega()
{
    if (m_usado == 0)
        return;
    if (!m_falhou && !m_arquivo) {
        m_arquivo = std::make_unique<QSaveFile>(m_nome);
        m_falhou = !m_arquivo->open(QIODevice::WriteOnly);
    }
    if (!m_falhou)
        m_falhou = m_arquivo->write(m_bloco.constData(), m_usado) != m_usado;
    m_usado = 0;
}

void TgbArquivoRemessa::Gravar()
{
    if (!m_arquivo && m_usado == 0 && !m_falhou) {
        // An empty file is still a file.
        m_arquivo = std::make_unique<QSaveFile>(m_nome);
        m_falhou = !m_arquivo->open(QIODevice::WriteOnly);
    }
    descarrega();
    if (m_falhou || !m_arquivo->commit())
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1").arg(m_nome).toStdString());
}

} // namespace korva
