-- ---- CT-e transmission: the CT-e's content, states, trips and lists ----
-- A CT-e row carries the snapshot of its parties and taxes that other screens
-- wrote when they created and closed it; the centre only sends it and keeps
-- its state.
CREATE SEQUENCE IF NOT EXISTS korva_fis.sq_cte_numero_lote;

CREATE INDEX IF NOT EXISTS cte_chave ON korva_fis.cte (chave_acesso);
CREATE INDEX IF NOT EXISTS cte_viagem_pedido_proprio ON korva_fis.cte (id_cte_viagem_pedido);

CREATE TABLE IF NOT EXISTS korva_fis.cte_carta_frete_emissao (
  id_cte_carta_frete_emissao numeric PRIMARY KEY,
  sequencial_carta_frete     numeric NOT NULL,
  usuario varchar(30),
  data    timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS cte_carta_frete_emissao_carta ON korva_fis.cte_carta_frete_emissao (sequencial_carta_frete);

-- The groups of a CT-e's text.
CREATE TABLE IF NOT EXISTS korva_fis.cte_documento (
  id_cte_documento      numeric PRIMARY KEY,
  id_cte                numeric NOT NULL REFERENCES korva_fis.cte,
  modelo                numeric(2) NOT NULL,
  nfe_chave_acesso      varchar(44),
  nfe_pin               varchar(9),
  serie                 varchar(3),
  numero_documento      varchar(20),
  data_emissao          timestamp(0) without time zone,
  valor_base_calculo    numeric(15,2),
  valor_icms            numeric(15,2),
  valor_base_calculo_st numeric(15,2),
  valor_st              numeric(15,2),
  valor_produtos        numeric(15,2),
  valor_nota            numeric(15,2),
  cfop                  varchar(4),
  descricao_outros      varchar(100),
  data_previsao_entrega timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS cte_documento_cte ON korva_fis.cte_documento (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_servico_componente (
  id_cte_servico_componente    numeric PRIMARY KEY,
  id_cte                       numeric NOT NULL REFERENCES korva_fis.cte,
  id_cte_componente_transporte numeric NOT NULL REFERENCES korva_fis.cte_componente_transporte,
  valor                        numeric(15,2)
);
CREATE INDEX IF NOT EXISTS cte_servico_componente_cte ON korva_fis.cte_servico_componente (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_carga (
  id_cte_carga numeric PRIMARY KEY,
  id_cte       numeric NOT NULL REFERENCES korva_fis.cte,
  unidade      varchar(2) NOT NULL,
  tipo_medida  varchar(20),
  quantidade   numeric(15,4)
);
CREATE INDEX IF NOT EXISTS cte_carga_cte ON korva_fis.cte_carga (id_cte);
-- The measure each cargo unit code means.
CREATE OR REPLACE VIEW korva_fis.v_cte_tipo_medida (unidade, tipo_medida) AS
  VALUES ('00', 'METROS CUBICOS'), ('01', 'PESO BRUTO'), ('02', 'TONELADAS'), ('03', 'UNIDADES'),
         ('04', 'LITROS'), ('05', 'MMBTU');

CREATE TABLE IF NOT EXISTS korva_fis.cte_seguro (
  id_cte_seguro      numeric PRIMARY KEY,
  id_cte             numeric NOT NULL REFERENCES korva_fis.cte,
  responsavel_seguro numeric(1),
  nome_seguradora    varchar(30),
  numero_apolice     varchar(20),
  numero_averbacao   varchar(40),
  valor_carga        numeric(15,2),
  situacao_averbacao varchar(1),
  id_seguradora            numeric,
  origem_averbacao         varchar(1),
  xml_retorno_averbacao    text,
  xml_retorno_cancelamento text,
  usuario_averbacao        varchar(30),
  usuario_cancelamento     varchar(30),
  data_averbacao           timestamp(0) without time zone,
  data_cancelamento        timestamp(0) without time zone
);
CREATE INDEX IF NOT EXISTS cte_seguro_cte ON korva_fis.cte_seguro (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_docanterior (
  id_cte_docanterior numeric PRIMARY KEY,
  id_cte             numeric NOT NULL REFERENCES korva_fis.cte,
  chave_acesso       varchar(44) NOT NULL
);
CREATE INDEX IF NOT EXISTS cte_docanterior_cte ON korva_fis.cte_docanterior (id_cte);
CREATE TABLE IF NOT EXISTS korva_fis.viagem_pedido_docanterior (
  id_viagem_pedido_docanterior numeric PRIMARY KEY,
  id_cte_viagem_pedido         numeric NOT NULL REFERENCES korva_fis.cte_viagem_pedido,
  chave_acesso                 varchar(44) NOT NULL
);
CREATE INDEX IF NOT EXISTS viagem_pedido_docanterior_pedido
  ON korva_fis.viagem_pedido_docanterior (id_cte_viagem_pedido);

CREATE TABLE IF NOT EXISTS korva_fis.cte_complemento (
  id_cte_complemento          numeric PRIMARY KEY,
  id_cte                      numeric NOT NULL REFERENCES korva_fis.cte,
  chave_acesso_complementado  varchar(44) NOT NULL
);
CREATE INDEX IF NOT EXISTS cte_complemento_cte ON korva_fis.cte_complemento (id_cte);
CREATE TABLE IF NOT EXISTS korva_fis.cte_complemento_componente (
  id_cte_complemento_componente numeric PRIMARY KEY,
  id_cte_complemento            numeric NOT NULL REFERENCES korva_fis.cte_complemento,
  codigo_material               numeric REFERENCES korva_mat.material,
  valor                         numeric(15,2)
);
CREATE INDEX IF NOT EXISTS cte_complemento_componente_comp
  ON korva_fis.cte_complemento_componente (id_cte_complemento);

CREATE TABLE IF NOT EXISTS korva_fis.cte_vale_pedagio (
  id_cte_vale_pedagio numeric PRIMARY KEY,
  id_cte              numeric NOT NULL REFERENCES korva_fis.cte,
  cnpj_fornecedor     varchar(20),
  cnpj_pagador        varchar(20),
  numero_compra       varchar(20)
);
CREATE INDEX IF NOT EXISTS cte_vale_pedagio_cte ON korva_fis.cte_vale_pedagio (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_veiculo (
  id_cte_veiculo            numeric PRIMARY KEY,
  id_cte                    numeric NOT NULL REFERENCES korva_fis.cte,
  codigo_equipamento        varchar(10),
  renavam                   varchar(11),
  placa                     varchar(7),
  tara                      numeric(6),
  capacidade_kg             varchar(10),
  capacidade_m3             numeric(3),
  tipo_propriedade_veiculo  varchar(1),
  tipo_rodado               varchar(2),
  tipo_carroceria           varchar(2),
  uf                        varchar(2),
  proprietario_tipo_pessoa  varchar(1),
  proprietario_cpf_cnpj     varchar(20),
  proprietario_rntrc        varchar(8),
  proprietario_nome         varchar(60),
  proprietario_ie           varchar(20),
  proprietario_uf           varchar(2)
);
CREATE INDEX IF NOT EXISTS cte_veiculo_cte ON korva_fis.cte_veiculo (id_cte);

CREATE TABLE IF NOT EXISTS korva_fis.cte_motorista (
  id_cte_motorista numeric PRIMARY KEY,
  id_cte           numeric NOT NULL REFERENCES korva_fis.cte,
  nome             varchar(60),
  cpf              varchar(14)
);
CREATE INDEX IF NOT EXISTS cte_motorista_cte ON korva_fis.cte_motorista (id_cte);

-- The CT-e as the record query reads it: its own columns and the few it
-- derives.
CREATE OR REPLACE VIEW korva_fis.v_cte AS
  SELECT c.*,
         to_char(c.data_emissao, 'YYYY-MM-DD"T"HH24:MI:SS') data_emissao_formatada,
         substr(c.chave_acesso, 44, 1) chave_acesso_dv
    FROM korva_fis.cte c;

