CREATE TABLE IF NOT EXISTS korva_ven.parametros_monitoramento (
  codigo_empresa    numeric PRIMARY KEY REFERENCES korva_fis.empresa,
  web_service_senha varchar(100)
);
