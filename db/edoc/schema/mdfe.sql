-- ---- MDF-e: the manifest's content, states and groups ----
-- The run writes the manifest whole from its load list (the issuer, totals,
-- vehicle and route columns and the group rows); the centre only sends it
-- and keeps its state.
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdfe_numero_lote;
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdfe_motorista;
-- The keys of the other group rows.
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_mdfe_grupo;

-- Not in korva_fis.mdfe's CREATE TABLE: the view korva_fis.v_mdfe, made before, takes its columns by *.
ALTER TABLE korva_fis.mdfe
  ADD COLUMN IF NOT EXISTS situacao_fechamento            varchar(1),
  ADD COLUMN IF NOT EXISTS modelo_codigo_documento        varchar(2),
  ADD COLUMN IF NOT EXISTS chave_acesso_digito            varchar(1),
  ADD COLUMN IF NOT EXISTS contingencia_data              timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS contingencia_justificativa     varchar(256),
  ADD COLUMN IF NOT EXISTS arquivo_tx2                    text,
  ADD COLUMN IF NOT EXISTS arquivo_mdfe                   text,
  ADD COLUMN IF NOT EXISTS data_autorizacao               timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS numero_protocolo               varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_transmissao            varchar(30),
  ADD COLUMN IF NOT EXISTS data_cancelamento              timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario_cancelamento           varchar(30),
  ADD COLUMN IF NOT EXISTS xml_cancelamento               text,
  ADD COLUMN IF NOT EXISTS numero_protocolo_cancelamento  varchar(20),
  ADD COLUMN IF NOT EXISTS justificativa_cancelamento     varchar(256),
  ADD COLUMN IF NOT EXISTS data_encerramento              timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS numero_protocolo_encerramento  varchar(20),
  ADD COLUMN IF NOT EXISTS usuario_encerramento           varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao                   timestamp(0) without time zone,
  ADD COLUMN IF NOT EXISTS usuario_criacao                varchar(30),
  ADD COLUMN IF NOT EXISTS tipo_ambiente                  numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS tipo_emitente                  numeric(1) DEFAULT 2,
  ADD COLUMN IF NOT EXISTS tipo_transportador             varchar(3),
  ADD COLUMN IF NOT EXISTS modalidade_transporte          numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS processo_emissao               numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS processo_emissao_versao        varchar(20) DEFAULT '3.00',
  ADD COLUMN IF NOT EXISTS uf_carregamento_inicial        varchar(2),
  ADD COLUMN IF NOT EXISTS uf_descarregamento_final       varchar(2),
  ADD COLUMN IF NOT EXISTS emitente_id_entidade           numeric,
  ADD COLUMN IF NOT EXISTS emitente_cnpj                  varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_ie                    varchar(20),
  ADD COLUMN IF NOT EXISTS emitente_razao_social          varchar(100),
  ADD COLUMN IF NOT EXISTS emitente_nome_fantasia         varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_logradouro            varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_numero                varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_complemento           varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_bairro                varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_municipio_codigo      numeric(7),
  ADD COLUMN IF NOT EXISTS emitente_municipio             varchar(60),
  ADD COLUMN IF NOT EXISTS emitente_cep                   varchar(10),
  ADD COLUMN IF NOT EXISTS emitente_uf                    varchar(2),
  ADD COLUMN IF NOT EXISTS emitente_uf_codigo_ibge        numeric(2),
  ADD COLUMN IF NOT EXISTS emitente_fone                  varchar(14),
  ADD COLUMN IF NOT EXISTS emitente_email                 varchar(60),
  ADD COLUMN IF NOT EXISTS total_cte                      numeric(6),
  ADD COLUMN IF NOT EXISTS total_ct                       numeric(6),
  ADD COLUMN IF NOT EXISTS total_nfe                      numeric(6),
  ADD COLUMN IF NOT EXISTS total_nf                       numeric(6),
  ADD COLUMN IF NOT EXISTS total_valor_mercadoria_transp  numeric(15,2),
  ADD COLUMN IF NOT EXISTS total_unidade_medida_carga     varchar(2) DEFAULT '01',
  ADD COLUMN IF NOT EXISTS total_peso_bruto_carga         numeric(15,4),
  ADD COLUMN IF NOT EXISTS informacao_fisco               varchar(2000),
  ADD COLUMN IF NOT EXISTS tipo_carga                     varchar(2),
  ADD COLUMN IF NOT EXISTS cean                           varchar(14),
  ADD COLUMN IF NOT EXISTS id_classificacao_fiscal        numeric,
  ADD COLUMN IF NOT EXISTS cep_inicial                    varchar(10),
  ADD COLUMN IF NOT EXISTS cep_final                      varchar(10),
  ADD COLUMN IF NOT EXISTS rntrc                          varchar(8);

-- Vehicle 1 pulls, 2 to 4 are its trailers: each with its owner when it is
-- not the issuer's.
DO $$
BEGIN
  FOR n IN 1..4 LOOP
    EXECUTE pg_catalog.format(
      'ALTER TABLE korva_fis.mdfe
         ADD COLUMN IF NOT EXISTS veiculo%1$s_codigo                 varchar(10),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_placa                  varchar(7),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_tara                   numeric(6),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidade_kg          numeric(6),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_capacidade_m3          numeric(3),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_rodado            varchar(2),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_tipo_carroceria        varchar(2),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_uf                     varchar(2),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_outro_proprietario     numeric(1) DEFAULT 0,
         ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_tipo      varchar(1),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_cpf_cnpj  varchar(14),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_rntc      varchar(8),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_nome      varchar(60),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_ie        varchar(20),
         ADD COLUMN IF NOT EXISTS veiculo%1$s_proprietario_uf        varchar(2)', n);
  END LOOP;
END $$;

-- The FS-DA security code of an NF-e printed in that form.
-- Not in korva_nfe.nota_fiscal's CREATE TABLE: the view korva_nfe.vw_nfe2, made before, takes its columns by *.
ALTER TABLE korva_nfe.nota_fiscal ADD COLUMN IF NOT EXISTS chave_acesso_contingencia varchar(36);

-- The tag queries read the view.
CREATE OR REPLACE VIEW korva_fis.v_mdfe AS SELECT * FROM korva_fis.mdfe;

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_local_carregamento (
  id_mdfe_local_carregamento numeric PRIMARY KEY,
  id_mdfe                    numeric NOT NULL REFERENCES korva_fis.mdfe,
  municipio_codigo    numeric(7),
  municipio_descricao varchar(100)
);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_uf_percurso (
  id_mdfe_uf_percurso numeric PRIMARY KEY,
  id_mdfe             numeric NOT NULL REFERENCES korva_fis.mdfe,
  uf varchar(2)
);

CREATE INDEX IF NOT EXISTS mdfe_documento_mdfe ON korva_fis.mdfe_documento (id_mdfe);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_lacre (
  id_mdfe_lacre numeric PRIMARY KEY,
  id_mdfe       numeric NOT NULL REFERENCES korva_fis.mdfe,
  lacre varchar(20)
);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_motorista (
  id_mdfe_motorista numeric PRIMARY KEY,
  id_mdfe           numeric NOT NULL REFERENCES korva_fis.mdfe,
  id_entidade numeric,
  nome        varchar(60),
  cpf         varchar(11)
);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_vale_pedagio (
  id_mdfe_vale_pedagio numeric PRIMARY KEY,
  id_mdfe              numeric NOT NULL REFERENCES korva_fis.mdfe,
  cnpj_fornecedor     varchar(14),
  cnpj_responsavel    varchar(14),
  numero_compra       varchar(20),
  valor               numeric(15,2),
  tipo                varchar(2),
  combinacao_veicular varchar(2)
);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_ciot (
  id_mdfe_ciot numeric PRIMARY KEY,
  id_mdfe      numeric NOT NULL REFERENCES korva_fis.mdfe,
  registro_ciot         varchar(12),
  cnpj_responsavel_ciot varchar(14)
);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_contratante (
  id_mdfe_contratante numeric PRIMARY KEY,
  id_mdfe             numeric NOT NULL REFERENCES korva_fis.mdfe,
  cpf                   varchar(11),
  cnpj                  varchar(14),
  nome                  varchar(60),
  id_estrangeiro        varchar(20),
  numero_contrato       varchar(20),
  valor_global_contrato numeric(15,2)
);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_seguro (
  id_mdfe_seguro numeric PRIMARY KEY,
  id_mdfe        numeric NOT NULL REFERENCES korva_fis.mdfe,
  responsavel_seguro numeric(1),
  cnpj_responsavel   varchar(14),
  nome_seguradora    varchar(30),
  cnpj_seguradora    varchar(14),
  numero_apolice     varchar(20)
);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_seguro_averbacao (
  id_mdfe_seguro_averbacao numeric PRIMARY KEY,
  id_mdfe_seguro           numeric NOT NULL REFERENCES korva_fis.mdfe_seguro,
  numero_averbacao varchar(40)
);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_pagamento_frete (
  id_mdfe_pagamento_frete numeric PRIMARY KEY,
  id_mdfe                 numeric NOT NULL REFERENCES korva_fis.mdfe,
  id_entidade                    numeric,
  valor_contrato                 numeric(15,2),
  transporte_alto_desempenho     numeric(1),
  tipo_pagamento                 numeric(1),
  chave_pix                      varchar(60),
  codigo_banco                   varchar(5),
  agencia                        varchar(10),
  agencia_digito                 varchar(2),
  cnpj_epef                      varchar(14),
  valor_adiantamento             numeric(15,2),
  permite_antecipar_adiantamento numeric(1),
  antecipacao_parcela            numeric(1)
);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_pagamento_prazo (
  id_mdfe_pagamento_prazo numeric PRIMARY KEY,
  id_mdfe_pagamento_frete numeric NOT NULL REFERENCES korva_fis.mdfe_pagamento_frete,
  data_vencimento timestamp(0) without time zone,
  valor_contrato  numeric(15,2)
);

CREATE TABLE IF NOT EXISTS korva_fis.mdfe_componentes_pag_frete (
  id_mdfe_componentes_pag_frete numeric PRIMARY KEY,
  id_mdfe_pagamento_frete       numeric NOT NULL REFERENCES korva_fis.mdfe_pagamento_frete,
  tipo_componente varchar(2),
  valor           numeric(15,2)
);

