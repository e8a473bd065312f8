
-- The Reinf's own lists.
CREATE VIEW korva_fis.v_reinf_classificacao_servicos (codigo, descricao) AS
VALUES (100000001::numeric, 'Limpeza, conservação ou zeladoria'::varchar(200)),
       (100000002, 'Vigilância ou segurança'),
       (100000003, 'Construção civil'),
       (100000004, 'Serviços de natureza rural'),
       (100000005, 'Digitação'),
       (100000006, 'Preparação de dados para processamento'),
       (100000007, 'Acabamento'),
       (100000008, 'Embalagem'),
       (100000009, 'Acondicionamento'),
       (100000010, 'Cobrança'),
       (100000011, 'Coleta ou reciclagem de lixo ou de resíduos'),
       (100000012, 'Copa'),
       (100000013, 'Hotelaria'),
       (100000014, 'Corte ou ligação de serviços públicos'),
       (100000015, 'Distribuição'),
       (100000016, 'Treinamento e ensino'),
       (100000017, 'Entrega de contas e de documentos'),
       (100000018, 'Ligação de medidores'),
       (100000019, 'Leitura de medidores'),
       (100000020, 'Manutenção de instalações, de máquinas ou de equipamentos'),
       (100000021, 'Montagem'),
       (100000022, 'Operação de máquinas, de equipamentos e de veículos'),
       (100000023, 'Operação de pedágio ou de terminal de transporte'),
       (100000024, 'Operação de transporte de passageiros'),
       (100000025, 'Portaria, recepção ou ascensorista'),
       (100000026, 'Recepção, triagem ou movimentação de materiais'),
       (100000027, 'Promoção de vendas ou de eventos'),
       (100000028, 'Secretaria e expediente'),
       (100000029, 'Saúde'),
       (100000030, 'Telefonia ou telemarketing'),
       (100000031, 'Trabalho temporário na forma da Lei nº 6.019, de janeiro de 1974');
CREATE VIEW korva_fis.v_reinf_tipo_processo (codigo, descricao) AS
VALUES (1::numeric, 'Administrativo'::varchar(40)), (2, 'Judicial');
CREATE VIEW korva_fis.v_reinf_indicativo_suspensao (codigo, descricao) AS
VALUES ('01'::varchar(2), 'Liminar em Mandado de Segurança'::varchar(200)),
       ('02', 'Depósito Judicial do Montante Integral'),
       ('03', 'Depósito Administrativo do Montante Integral'),
       ('04', 'Antecipação de Tutela'),
       ('05', 'Liminar em Medida Cautelar'),
       ('08', 'Sentença em Mandado de Segurança Favorável ao Contribuinte'),
       ('09', 'Sentença em Ação Ordinária Favorável ao Contribuinte e Confirmada pelo TRF'),
       ('10', 'Acórdão do TRF Favorável ao Contribuinte'),
       ('11', 'Acórdão do STJ em Recurso Especial Favorável ao Contribuinte'),
       ('12', 'Acórdão do STF em Recurso Extraordinário Favorável ao Contribuinte'),
       ('13', 'Sentença 1ª instância não transitada em julgado com efeito suspensivo'),
       ('90', 'Decisão Definitiva a favor do contribuinte'),
       ('92', 'Sem suspensão da exigibilidade');

CREATE TABLE korva_fis.reinf_processo (
  id_reinf_processo    numeric PRIMARY KEY,
  codigo_empresa       numeric NOT NULL REFERENCES korva_fis.empresa,
  codigo_tipo_processo numeric NOT NULL CHECK (codigo_tipo_processo IN (1, 2)),
  numero_processo      varchar(21) NOT NULL,
  data_inicio_validade date,
  data_fim_validade    date
);
CREATE INDEX reinf_processo_empresa ON korva_fis.reinf_processo (codigo_empresa);
CREATE TABLE korva_fis.reinf_processo_suspensao (
  id_reinf_processo_suspensao numeric PRIMARY KEY,
  id_reinf_processo           numeric NOT NULL REFERENCES korva_fis.reinf_processo,
  codigo_suspensao            varchar(14) NOT NULL,
  codigo_indicativo_suspensao varchar(2) NOT NULL,
  data_decisao                date
);
CREATE INDEX reinf_processo_suspensao_processo ON korva_fis.reinf_processo_suspensao (id_reinf_processo);

-- 'P' principal retention, 'A' additional; every row names its suspension
-- and an amount above zero.
CREATE TABLE korva_mat.item_entrada_processo (
  id_item_entrada_processo    numeric PRIMARY KEY,
  sequencial_item_entrada     numeric NOT NULL REFERENCES korva_mat.item_entrada,
  tipo                        varchar(1) NOT NULL CHECK (tipo IN ('P', 'A')),
  id_reinf_processo_suspensao numeric NOT NULL REFERENCES korva_fis.reinf_processo_suspensao,
  valor                       numeric(15,2) NOT NULL CHECK (valor > 0)
);
CREATE INDEX item_entrada_processo_item ON korva_mat.item_entrada_processo (sequencial_item_entrada, tipo);
CREATE SEQUENCE korva_mat.sq_item_entrada_processo START 900000;

CREATE SEQUENCE korva_mat.sq_item_entrada_adicao START 900000;
